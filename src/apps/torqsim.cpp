// The headless tool.
int main() { return 0; }
