// The replay of the viewer's harnesses: the designer's replay without its field seeds.
#define QOR_FUZZ_VIEWER
#include "../FuzzReplay.cpp"
