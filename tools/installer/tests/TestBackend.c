/* Stands in for a package's file-output back end: it takes a job and discards it. */
int main(void) { return 0; }
