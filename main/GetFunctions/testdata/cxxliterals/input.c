static const unsigned long long mask = 0x8000'0000'0000'0000ull;
static const int million = 1'000'000;
int afterSeparators(void) { return 0; }

static const char *pattern = R"(["'{}]+)";
static const char *marked = R"end(a "quoted" ) } part)end";
int afterRawStrings(void) { return 1; }

static const char16_t wide = u'{';
int afterPrefixed(void) { return 2; }
