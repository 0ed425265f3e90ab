//// Section one
int x; //// trailing	tab
/* //// inside a block */
const char *s = "//// not a bookmark";
////
/*
 * //// second line of a comment
 */
int y = 1; /* :ts=4 */
