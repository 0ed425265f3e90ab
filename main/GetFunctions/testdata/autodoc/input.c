/****** dos.library/Open ******************************************
*
*   NAME
*       Open -- open a file
*
******************************************************************
*/
int Open(const char *name, int mode) {
  return 0;
}

/****** dos.library/ ***/
/****** nochapter ***/
/****** exec.library/AllocVec
*/
