; dos/dos.i -- the assembler form of dos/dos.h; the dictionary does not read it.

MODE_OLDFILE   EQU 1005
MODE_NEWFILE   EQU 1006

 STRUCTURE DateStamp,0
  LONG ds_Days
  LONG ds_Minute
  LONG ds_Tick
  LABEL ds_SIZEOF
