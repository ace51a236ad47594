# Filling and stroking a large track's worth of figures on a full-screen surface.
tvo_bench(surface_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SurfaceBench.cpp DEPS tvo_game_view_primitives tvo_platform_ui)
