tvo_bench(grid_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/GridBench.cpp DEPS tvo_platform_ui)
