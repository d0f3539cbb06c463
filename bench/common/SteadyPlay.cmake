# SteadyPlay.cmake: the steady play the frame-time benchmarks measure (SteadyPlay.h), for the
# window's benchmark (bench/) and the browser's (bench/web/) alike.
add_library(nibblewick_bench_steady_play STATIC ${CMAKE_CURRENT_LIST_DIR}/SteadyPlay.cpp)
target_include_directories(nibblewick_bench_steady_play PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(nibblewick_bench_steady_play PUBLIC nibblewick_scenes PRIVATE nibblewick_options)
