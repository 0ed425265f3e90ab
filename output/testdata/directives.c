/* Messages the source asks for itself. */
#warning "this port is not finished"
#if 1
#error "no configuration for this machine"
#endif
int x;
