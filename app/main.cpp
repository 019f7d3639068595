#include "app/run.h"

int main(int argc, char** argv) { return RunZenomap(argc, argv); }
