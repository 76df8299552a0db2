// The voice pack library grows here; an empty unit keeps the target buildable.
namespace {
[[maybe_unused]] constexpr int kVoiceLibraryVersion = 1;
}
