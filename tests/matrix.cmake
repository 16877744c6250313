add_lesson_test(test_matrix test_matrix.cpp LIBS MatrixExtremum_form MatrixEvenCount_form)
# Both lessons' forms are form.h: the test names them by their folders.
target_include_directories(test_matrix PRIVATE ${PROJECT_SOURCE_DIR}/programs)
