add_lesson_test(test_askinteger test_askinteger.cpp LIBS lesson_askinteger)
# The real dialog once more on a Russian desktop: the toolkit speaks Russian, the
# dialog's buttons do not.
add_lesson_test_on_russian_desktop(test_askinteger_ru test_askinteger realDialog)
add_lesson_test(test_scalar test_scalar.cpp
  LIBS MinOfTwo_form PowerOfTwo_form FactorialFor_form TabulateFunction_form FactorialWhile_form)
# Every lesson's form is form.h: the test names them by their folders.
target_include_directories(test_scalar PRIVATE ${PROJECT_SOURCE_DIR}/programs)
# The real-number lesson once more with a decimal comma.
add_lesson_test_on_russian_desktop(test_scalar_comma test_scalar tabulateFunction stop)
