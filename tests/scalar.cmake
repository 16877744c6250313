add_lesson_test(test_askinteger test_askinteger.cpp LIBS lesson_askinteger)
add_lesson_test(test_scalar test_scalar.cpp
  LIBS MinOfTwo_form PowerOfTwo_form FactorialFor_form TabulateFunction_form FactorialWhile_form)
# Every lesson's form is form.h: the test names them by their folders.
target_include_directories(test_scalar PRIVATE ${PROJECT_SOURCE_DIR}/programs)
# The real-number lesson once more with a decimal comma.
add_test(NAME test_scalar_comma COMMAND test_scalar tabulateFunction stop)
set_tests_properties(test_scalar_comma PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LC_ALL=ru_RU.UTF-8"
  TIMEOUT 120)
