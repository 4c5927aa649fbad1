// Opaque geometry without lighting: texture times vertex colour times _Color.
#pragma queue geometry

#ifdef VERTEX
#include "Stages/UvColorVertex"
#endif

#ifdef FRAGMENT
#include "Stages/TintedFragment"
#endif
