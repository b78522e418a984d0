#pragma once

// The C library's heap, and the memory it gives back to the system. Outside glibc both do
// nothing.
namespace tq4::heap {

// Large blocks (from kLargeBlock bytes: a chat log's text, a burst of lines, a read of the
// socket) are mapped apart from the heap, and their pages go back to the system as soon as
// they are freed. Call first thing in main(), before any thread starts.
//
// Why: glibc maps such blocks on their own at first, but each time one is freed it raises
// that size to the block's, up to 32 MB, and the size above which it shrinks the heap to
// twice that. After a log has been written anew once, or an over-long line has passed, the
// large blocks come from the heap and stay in the process once freed. A fixed size keeps
// glibc from raising either (and a block's pages that were never written cost nothing).
inline constexpr int kLargeBlock = 128 * 1024;
void mapLargeBlocksApart();

// Gives the free pages of every malloc arena back to the system (malloc_trim). It walks the
// heap: call it after letting much go, not for each small free.
void giveBack();
// The same, delayMs from now, once for every call made meanwhile (the two chat logs take the
// same lines and ask together). Call on the GUI thread.
void giveBackSoon(int delayMs);

}  // namespace tq4::heap
