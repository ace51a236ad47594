tvo_bench(mail_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/MailBench.cpp
  DEPS tvo_game_shell tvo_game_files tvo_platform tvo_test_support)
