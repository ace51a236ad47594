# The designer's full repaint of a large track on a full-screen surface, beside a plain fill.
tvo_bench(designer_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesignerBench.cpp
  DEPS tvo_designer_editor tvo_platform_ui tvo_test_support)
