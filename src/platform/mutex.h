#pragma once

#include <condition_variable>
#include <mutex>

// Marks for Clang's thread-safety analysis (-Wthread-safety), which checks at compile time
// that the fields a mutex guards are touched only with it held. Other compilers see nothing.
#if defined(__clang__)
#define DIRLOOM_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define DIRLOOM_THREAD_ANNOTATION(x)
#endif

#define DIRLOOM_CAPABILITY(x) DIRLOOM_THREAD_ANNOTATION(capability(x))
#define DIRLOOM_SCOPED_CAPABILITY DIRLOOM_THREAD_ANNOTATION(scoped_lockable)
#define DIRLOOM_GUARDED_BY(x) DIRLOOM_THREAD_ANNOTATION(guarded_by(x))
#define DIRLOOM_REQUIRES(...) DIRLOOM_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define DIRLOOM_EXCLUDES(...) DIRLOOM_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define DIRLOOM_ACQUIRE(...) DIRLOOM_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define DIRLOOM_RELEASE(...) DIRLOOM_THREAD_ANNOTATION(release_capability(__VA_ARGS__))

namespace dirloom {

// A mutex the analysis knows of; it is taken only through MutexLock.
class DIRLOOM_CAPABILITY("mutex") Mutex {
 private:
  friend class MutexLock;
  std::mutex mutex_;
};

// Holds a mutex from its making to its end, but for the stretches between Unlock() and
// Lock(), and while it waits.
class DIRLOOM_SCOPED_CAPABILITY MutexLock {
 public:
  explicit MutexLock(Mutex& mutex) DIRLOOM_ACQUIRE(mutex) : lock_(mutex.mutex_) {}
  ~MutexLock() DIRLOOM_RELEASE() {}
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

  void Lock() DIRLOOM_ACQUIRE() { lock_.lock(); }
  void Unlock() DIRLOOM_RELEASE() { lock_.unlock(); }
  // Waits for `cv` to be notified, the mutex let go meanwhile and held again on return.
  void Wait(std::condition_variable& cv) { cv.wait(lock_); }

 private:
  std::unique_lock<std::mutex> lock_;
};

}  // namespace dirloom
