/* A header with its own complaint. */
#include "shapes.h"

int perimeter(struct Shape *s)
{
    return 2 * (s->width + s->height) + shape_area(s);
}
