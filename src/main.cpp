/*
 * Hands the command line to RunApplication and returns its result as exit code.
 */
#include "app/Application.h"

int main(int argc, char** argv) {
    return Brisa::App::RunApplication(argc, argv);
}
