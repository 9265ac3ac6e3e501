// Placeholder so that an empty layer still forms a library.
namespace quorvane {
[[maybe_unused]] static int emptyLayer;
}
