/*
 * Starts the selection sort lesson by passing its form type to RunLesson.
 */
#include "entry.h"
#include "form.h"

int main(int argc, char** argv) { return shell::RunLesson<SelectionSort::TForm1>(argc, argv); }
