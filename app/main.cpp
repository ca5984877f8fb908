/*
 * Passes the command line on and returns RunApplication's result as exit status.
 */
#include "app/Application.h"

int main(int argc, char** argv) { return brawler::RunApplication(argc, argv); }
