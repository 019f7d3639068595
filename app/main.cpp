/*
 * Hands the arguments to RunZenomap and returns its result as the exit status.
 */
#include "app/run.h"

int main(int argc, char** argv) { return zenomap::RunZenomap(argc, argv); }
