#pragma once

namespace kq {

// Registers the sounds under ":/sounds" and the catalogues under ":/translations". They are
// compiled into kq_app, a static library: without an explicit reference the linker drops the
// resource objects. Safe to call more than once.
void initAppResources();

} // namespace kq
