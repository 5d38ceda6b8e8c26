#ifndef TSANDETECT_H
#define TSANDETECT_H

// Defines ZELVO_TSAN in a ThreadSanitizer build (GCC and Clang spell it differently),
// so that hand-written annotations compile to nothing everywhere else.
#if !defined(ZELVO_TSAN)
#if defined(__SANITIZE_THREAD__)
#define ZELVO_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZELVO_TSAN 1
#endif
#endif
#endif

#endif // TSANDETECT_H
