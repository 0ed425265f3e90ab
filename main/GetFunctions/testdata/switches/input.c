void dispatch(struct Msg *msg)
{
  switch (msg->Class)
  {
    case IDCMP_CLOSEWINDOW:
      done = 1;
      break;
    case  IDCMP_GADGETUP:
      switch (msg->Code) {
        case 1: break;
        default : break;
      }
      break;
    /* case IN_COMMENT: */
    default:
      break;
  }
  switch (Code(msg)) {
    case 2: break;
  }
  switch(x){case A:break;}
}
