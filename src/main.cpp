/*
 * Hands the command line to `ProgramMain` and returns its result.
 */
#include "frame/program_main.h"

int main(int argc, char** argv) {
    return talvo::ProgramMain(argc, argv);
}
