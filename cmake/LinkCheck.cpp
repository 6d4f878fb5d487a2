// The link checks of CMakeLists.txt link a whole layer into this empty program: it only
// has to link, never to run.
int main() {
    return 0;
}
