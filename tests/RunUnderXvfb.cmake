# Runs a test program under a virtual X display, so that the window path of the desktop game
# (window, input, screenshot) is tested where the run has no display of its own. The
# offscreen video driver of the test environment is dropped for it, and the tests are told
# that a display is required (they fail instead of skipping when there is none).
#   cmake -DPROGRAM=<test program> -DFILTER=<gtest filter> -P RunUnderXvfb.cmake
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is missing (scripts/install-deps installs it)")
endif()
# A server number of its own, so that runs side by side rarely try the same one first.
string(RANDOM LENGTH 3 ALPHABET 0123456789 offset)
math(EXPR server "200 + ${offset}")
execute_process(
  COMMAND env -u SDL_VIDEODRIVER VS_REQUIRE_DISPLAY=1
          ${XVFB_RUN} -a -n ${server} -s "-screen 0 1280x800x24" ${PROGRAM} --gtest_filter=${FILTER}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_filter=${FILTER} under Xvfb: ${status}")
endif()
