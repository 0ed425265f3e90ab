#include <stdio.h>
#include "config.h"
  #  include "ignored.h"
#INCLUDE "util.h"
#include<types.h>
#include "local.h"
#include "config.h"
#include "self.h"
