// Glowing effects (flashes, sparks, laser light): texture times vertex colour times _Color,
// added onto what lies behind by its alpha, so bright cores burn white and the edges fade
// to nothing. Drawn after the scene without writing depth.
#pragma queue transparent
#pragma blend additive
#pragma zwrite off
#pragma ztest lequal
#pragma cull off

#ifdef VERTEX
#include "Stages/UvColorVertex"
#endif

#ifdef FRAGMENT
#include "Stages/TintedFragment"
#endif
