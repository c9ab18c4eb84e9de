// The entry point of the rooms' link checks: the program is never run, only
// linked, with one room's objects whole and the rooms below it.
int main() {
    return 0;
}
