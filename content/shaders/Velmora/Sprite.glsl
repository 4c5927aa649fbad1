// UI sprites and labels: texture times vertex colour times _Color, alpha-blended, unlit,
// drawn in the transparent queue without writing depth.
#pragma queue transparent
#pragma blend alpha
#pragma zwrite off
#pragma ztest lequal
#pragma cull off

#ifdef VERTEX
#include "Stages/UvColorVertex"
#endif

#ifdef FRAGMENT
#include "Stages/TintedFragment"
#endif
