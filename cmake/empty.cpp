// The one source of a target that holds nothing of its own (a shared precompiled header).
namespace quorvane {
[[maybe_unused]] static int emptyTarget;
}
