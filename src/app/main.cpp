// Entry point; the command line is parsed in app/cli.cpp.
int RunHearthside(int argc, char** argv);
int main(int argc, char** argv) { return RunHearthside(argc, argv); }
