add_lesson_test(test_array test_array.cpp
  LIBS ExamA17_32_form ExamA17_55_form ExamA17_31_form ExamA17_56_form ExamA17_30_form ExamA17_37_form
  ExamA17_39_form ExamA17_35_form ExamA17_11_form ExamA17_54_form ArrayEvenCount_form ExamA17_52_form
  ExamA17_15_form ExamA17_13_form ExamA17_40_form ExamA17_10_form)
# Every lesson's form is form.h: the test names them by their folders.
target_include_directories(test_array PRIVATE ${PROJECT_SOURCE_DIR}/programs)
