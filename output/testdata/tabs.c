/* Tabs and wide characters before the error, on the same line. */
void draw(void)
{
	int x;
		x = "caf\xc3\xa9";
	const char *s = "é"; int y = s;
}
