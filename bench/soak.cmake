# Whole races by seeded random players, one new seed per iteration (the soak of the engine).
tvo_bench(soak_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/SoakBench.cpp DEPS tvo_game_engine tvo_test_support)
