# The everyday commands. Each one first makes sure the Debian packages are there.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test bench fuzz deps headless clean

deps:
	@scripts/install-deps.sh

play: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target nibblewick -j $(JOBS)
	build/release/src/app/nibblewick $(ARGS)

headless: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target nibblewick -j $(JOBS)
	build/release/src/app/nibblewick --headless $(ARGS)

test: deps
	cmake --preset test >/dev/null
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/*/bench_*; do echo "== $$b"; $$b || exit 1; done

fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build
