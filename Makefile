# The everyday commands. Each one first makes sure the Debian packages are there.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test release-werror lint bench fuzz deps headless install clean web serve-web docs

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

# The optimised game installed under PREFIX: bin/nibblewick, share/nibblewick/ (its data), a
# desktop entry and an icon. It finds its data beside itself, wherever PREFIX is.
PREFIX ?= /usr/local
install: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target nibblewick nibblewick_icon -j $(JOBS)
	cmake --install build/release --prefix $(PREFIX)

# The samples of the game's own output quoted in the READMEs, written anew from a run (a test
# fails while they differ).
docs: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target nibblewick -j $(JOBS)
	cmake -DMODE=write -DNIBBLEWICK=build/release/src/app/nibblewick "-DDOCS=README.md;assets/data/README.md" \
	  -P cmake/DocSamples.cmake

test: deps
	cmake --preset test >/dev/null
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

# The optimised build of everything (tests and benchmarks too) with warnings as errors and no
# sanitizers: the optimiser and the missing sanitizer defines find warnings the test build does not.
release-werror: deps
	cmake --preset release-werror >/dev/null
	cmake --build --preset release-werror -j $(JOBS)

# Formatting of every source and clang-tidy over the release-werror compile database.
lint: deps
	JOBS=$(JOBS) scripts/lint.sh

bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/*/bench_*; do echo "== $$b"; $$b || exit 1; done

# Each target runs FUZZ_SECONDS on its corpus folder (kept between runs, not committed),
# starting from the seeds in tests/fuzz/seeds/<target> where there are any.
FUZZ_SECONDS ?= 20
fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@for f in build/fuzz/tests/fuzz/fuzz_*; do \
	  case $$f in *.*) continue;; esac; \
	  seeds=tests/fuzz/seeds/$$(basename $$f); test -d $$seeds || seeds=; \
	  echo "== $$f ($(FUZZ_SECONDS) s)"; mkdir -p $$f.corpus; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=0 $$f.corpus $$seeds 2>$$f.log || { tail -40 $$f.log; exit 1; }; \
	done

# The game as a WebAssembly page for phones, staged in build/web (emscripten; see README).
web: deps
	cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS)

# Serves build/web (made by `make web`) on this machine only; HOST=0.0.0.0 serves it to the
# network, for a phone on the same one. PORT=0 picks a free port.
HOST ?= 127.0.0.1
PORT ?= 8080
serve-web:
	node web/server.mjs --root build/web --host $(HOST) --port $(PORT)

clean:
	rm -rf build
