// The program that the upgrade tests download as the newer version of the program: a Windows program that does
// nothing, of the version its resources give (NewProgram.rc).

int main() {
    return 0;
}
