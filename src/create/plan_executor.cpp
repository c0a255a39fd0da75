#include "create/plan_executor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <optional>
#include <thread>
#include <unordered_map>

#include "create/folder_timer.h"
#include "platform/folder_rules.h"
#include "platform/mutex.h"

namespace dirloom {
namespace {

// A path of thousands of missing levels (which only a hostile line has) would cost a path
// of its whole length per level. No folder a system can make needs more: a name and a
// separator a level fill the 4096 bytes of a POSIX path at 2048 levels.
constexpr size_t kMaxMissingLevels = 2048;
// Why a folder is not at its listed place when a folder above it went while it was made.
constexpr char kMovedMeanwhile[] =
    "moved or removed by another program while the run made folders in it";

// Folders held open at once; folders past it are named by their paths.
constexpr size_t kMaxHeld = 256;
// When most of the last folders were slow, the automatic count adds a worker, so more
// calls are in flight; a few slow ones are a busy processor, not a share.
constexpr int kSlowOfLast16 = 12;

enum State : uint8_t { kPending, kExisting, kCreated, kFailed, kAboveRoots };

struct Outcome {
  State state = kExisting;
  std::unique_ptr<HeldFolder> held;
  std::string reason;        // with kFailed: the folder's own
  std::string reason_below;  // and that of the folders below it
};

Outcome Done(State state, std::unique_ptr<HeldFolder> held) {
  Outcome outcome;
  outcome.state = state;
  outcome.held = std::move(held);
  return outcome;
}

Outcome Failed(std::string reason, std::string reason_below) {
  return {kFailed, nullptr, std::move(reason), std::move(reason_below)};
}

std::string FileInTheWay(const Text& folder) {
  return std::string(kFileInTheWay) + ": " + ToUtf8(folder);
}

// Why a folder that could not be made keeps the folders below it from being made.
std::string BlockedBy(const Text& folder, const CreateOutcome& outcome) {
  if (outcome.status == CreateStatus::kAlreadyExists) return FileInTheWay(folder);
  return "the folder " + ToUtf8(folder) + " could not be created: " + outcome.reason;
}

// The folders ready to be handled, and the order they are handed out in. Each folder in
// it has its parent done (there, or made) and is in it once, until taken. In order (a dry
// run, or one worker asked for), the folder first in the plan comes first. Otherwise it
// keeps ranges of one parent's children, each in plan order: a worker alone takes from
// the range added last, depth first (a parent's children right after it, while it is held
// and the system still has it at hand); several take one folder from each range in turn,
// since a system makes one folder at a time in a parent (it locks the parent meanwhile)
// and workers on the children of one parent would wait for each other.
class ReadyFolders {
 public:
  ReadyFolders(const std::vector<uint32_t>& children, bool in_order)
      : children_(children), in_order_(in_order) {}

  bool empty() const { return ranges_.empty(); }

  // Adds the folders in [begin, end) of the children, one parent's.
  void Push(uint32_t begin, uint32_t end) {
    ranges_.push_back({begin, end});
    if (in_order_) std::push_heap(ranges_.begin(), ranges_.end(), Heap());
  }

  // The next folder, when there is one.
  uint32_t Pop(bool alone) {
    if (in_order_) {
      auto& [begin, end] = ranges_.front();
      const uint32_t node = children_[begin];
      if (++begin < end) {
        SiftDown();
      } else {
        std::pop_heap(ranges_.begin(), ranges_.end(), Heap());
        ranges_.pop_back();
      }
      return node;
    }
    if (alone) {
      auto& [begin, end] = ranges_.back();
      const uint32_t node = children_[begin];
      if (++begin == end) ranges_.pop_back();
      return node;
    }
    auto [begin, end] = ranges_.front();
    ranges_.pop_front();
    if (begin + 1 < end) ranges_.push_back({begin + 1, end});
    return children_[begin];
  }

 private:
  using Range = std::pair<uint32_t, uint32_t>;
  // In order, the ranges are a heap by their first folders, the first in the plan on top.
  struct FirstLater {
    const std::vector<uint32_t>* children;
    bool operator()(const Range& a, const Range& b) const {
      return (*children)[a.first] > (*children)[b.first];
    }
  };
  FirstLater Heap() const { return {&children_}; }
  // Puts the top range, whose first folder went, in its place: most often it stays on top,
  // the next of a parent's children being the next in the plan.
  void SiftDown() {
    const auto first = [&](size_t i) { return children_[ranges_[i].first]; };
    for (size_t i = 0;;) {
      size_t least = i;
      for (const size_t child : {2 * i + 1, 2 * i + 2}) {
        if (child < ranges_.size() && first(child) < first(least)) least = child;
      }
      if (least == i) return;
      std::swap(ranges_[i], ranges_[least]);
      i = least;
    }
  }

  const std::vector<uint32_t>& children_;
  const bool in_order_;
  std::deque<Range> ranges_;
};

class Executor {
 public:
  Executor(std::shared_ptr<const FolderPlan> plan, FileSystem& fs, const ExecuteOptions& options)
      : plan_(*plan),
        fs_(fs),
        options_(options),
        ready_(children_, options.would_create || options.jobs == 1),
        failures_(std::move(plan)) {}

  FolderFailures Run() DIRLOOM_EXCLUDES(mutex_) {
    const auto size = static_cast<uint32_t>(plan_.size());
    // Each folder's children in plan order, one after the other.
    first_child_.assign(size + 1, 0);
    for (uint32_t node = 1; node < size; ++node) ++first_child_[plan_.parent(node) + 1];
    for (uint32_t node = 0; node < size; ++node) first_child_[node + 1] += first_child_[node];
    children_.resize(size > 0 ? size - 1 : 0);
    // Filled with first_child_ as the cursor of each parent, which leaves it one parent
    // ahead: moved back afterwards, with no second array.
    for (uint32_t node = 1; node < size; ++node) {
      children_[first_child_[plan_.parent(node)]++] = node;
    }
    for (uint32_t node = size; node > 0; --node) first_child_[node] = first_child_[node - 1];
    first_child_[0] = 0;
    MutexLock lock(mutex_);
    // The folders above the roots are neither made nor looked at.
    state_.assign(size, kPending);
    state_[FolderPlan::kTop] = kAboveRoots;
    total_ = size > 0 ? size - 1 : 0;
    for (uint32_t node = 1; node < size; ++node) {
      if (state_[plan_.parent(node)] != kAboveRoots) continue;
      if (plan_.is_root(node)) {
        const uint32_t parent = plan_.parent(node);
        const auto at = std::find(children_.begin() + first_child_[parent],
                                  children_.begin() + first_child_[parent + 1], node);
        const auto place = static_cast<uint32_t>(at - children_.begin());
        Push(place, place + 1);
      } else {
        state_[node] = kAboveRoots;
      }
    }
    // Progress counts the folders of the lists, not the roots they are on.
    for (uint32_t node = 1; node < size; ++node) {
      total_ -= state_[node] == kAboveRoots || plan_.is_root(node);
    }
    lock.Unlock();

    // A dry run reports folders in plan order, so it is made by one worker.
    const int jobs = options_.would_create ? 1 : options_.jobs;
    if (options_.progress) options_.progress(0, total_);
    {
      // However the work ends, every worker is stopped and joined before the run returns
      // or unwinds: none outlives it, and no thread is left to end the process.
      struct JoinWorkers {
        Executor* executor;
        ~JoinWorkers() { executor->StopAndJoin(); }
      } const join{this};
      {
        MutexLock spawning(mutex_);
        for (int i = 1; i < jobs; ++i) Spawn();
      }
      Work(true);
    }
    lock.Lock();
    if (error_) std::rethrow_exception(error_);
    const std::vector<std::pair<uint32_t, FolderIdentity>> held = std::move(held_were_);
    const size_t workers = workers_;
    lock.Unlock();
    FindMoved(held, workers);
    lock.Lock();
    if (!moved_.empty()) MakeMovedAgain();
    if (options_.counts != nullptr || options_.created) Count(size);
    FolderFailures failures = std::move(failures_);
    const size_t done = done_;
    lock.Unlock();
    if (options_.progress) options_.progress(done, total_);
    failures.SortByPosition();
    return failures;
  }

 private:
  // Tells what the run found each folder to be, in plan order.
  void Count(uint32_t size) DIRLOOM_REQUIRES(mutex_) {
    PlanCounts counts;
    Text path;
    for (uint32_t node = 1; node < size; ++node) {
      if (state_[node] == kCreated) {
        ++counts.created;
        if (!options_.created) continue;
        plan_.PathOf(node, &path);
        options_.created(path);
      } else if (state_[node] == kExisting && plan_.listed(node)) {
        ++counts.existing;
      }
    }
    if (options_.counts != nullptr) *options_.counts = counts;
  }
  struct Held {
    std::shared_ptr<HeldFolder> folder;
    uint32_t waiting;  // children not yet done with it
  };
  // One worker's buffers, kept from folder to folder.
  struct Buffers {
    Text path;
    FolderPlan::PathCursor cursor;  // for `path`
    Text name;
    Text parent_path;
    Text parent_name;
  };

  bool HasChildren(uint32_t node) const { return first_child_[node + 1] > first_child_[node]; }

  void Spawn() DIRLOOM_REQUIRES(mutex_) {
    try {
      threads_.emplace_back([this] { Work(false); });
    } catch (const std::system_error&) {
      // No more threads to be had: the workers there are do the rest.
    }
  }

  void StopAndJoin() DIRLOOM_EXCLUDES(mutex_) {
    std::vector<std::thread> threads;
    {
      MutexLock lock(mutex_);
      stop_ = true;
      cv_.notify_all();
      threads.swap(threads_);
    }
    for (std::thread& thread : threads) thread.join();
    MutexLock lock(mutex_);
    workers_ = std::max(workers_, threads.size() + 1);
  }

  // Each worker's part, the calling thread's included. Whatever throws (a call of the file
  // system, the progress callback, an allocation) stops every worker, and the first
  // exception goes to the caller.
  void Work(bool calling_thread) DIRLOOM_EXCLUDES(mutex_) {
    try {
      TakeFolders(calling_thread);
    } catch (...) {
      MutexLock lock(mutex_);
      if (!error_) error_ = std::current_exception();
      stop_ = true;
      cv_.notify_all();
    }
  }

  void TakeFolders(bool calling_thread) DIRLOOM_EXCLUDES(mutex_) {
    const bool timed = options_.jobs == kAutoJobs && !options_.would_create;
    FolderTimer<> timer;
    Buffers buffers;
    MutexLock lock(mutex_);
    while (!stop_) {
      if (ready_.empty()) {
        if (outstanding_ == 0) break;
        lock.Wait(cv_);
        timer.Skip();
        continue;
      }
      const uint32_t node = ready_.Pop(threads_.empty());
      const uint32_t parent = plan_.parent(node);
      // Stays in the table until this folder is done with it: one lookup a folder.
      const auto found = held_.find(parent);
      Held* const held = found != held_.end() ? &found->second : nullptr;
      std::shared_ptr<HeldFolder> parent_held;
      if (held != nullptr) parent_held = held->folder;
      lock.Unlock();

      if (timed) timer.Start();
      Outcome outcome = Handle(node, parent_held.get(), &buffers);
      const std::optional<double> took = timed ? timer.Stop() : std::nullopt;
      parent_held.reset();

      lock.Lock();
      std::shared_ptr<HeldFolder> closing = Release(parent, held);
      const size_t pushed = Finish(node, std::move(outcome));
      --outstanding_;
      if (took) Grow(*took);
      if (outstanding_ == 0 || pushed > 1) {
        cv_.notify_all();
      } else if (pushed == 1) {
        cv_.notify_one();
      }
      if (calling_thread && options_.progress) {
        const size_t done = done_;
        lock.Unlock();
        Close(parent, std::move(closing));
        options_.progress(done, total_);
        lock.Lock();
        timer.Skip();
      } else if (closing) {
        lock.Unlock();
        Close(parent, std::move(closing));
        lock.Lock();
        timer.Skip();
      }
    }
  }

  // Lets go of a parent's hold once its last child is done, outside the lock (on some
  // systems closing is a call too). Its children were made through the hold, so they are
  // at their listed places only if the folder still is when the run ends: another program
  // may move it meanwhile, taking them along. Which folder it was is kept, to tell then.
  void Close(uint32_t parent, std::shared_ptr<HeldFolder> closing) DIRLOOM_EXCLUDES(mutex_) {
    if (!closing) return;
    std::optional<FolderIdentity> identity;
    if (!options_.would_create) identity = fs_.IdentityOf(*closing);
    closing.reset();
    // Counted until closed, not until let go: no other worker opens one past the cap meanwhile.
    held_count_.fetch_sub(1, std::memory_order_relaxed);
    if (identity) {
      MutexLock lock(mutex_);
      held_were_.push_back({parent, *identity});
    }
  }

  // Once the workers are done: each folder that was held is looked up by its path, by as
  // many threads as the run had workers (on a share each look is a round trip).
  void FindMoved(const std::vector<std::pair<uint32_t, FolderIdentity>>& held, size_t workers)
      DIRLOOM_EXCLUDES(mutex_) {
    std::atomic<size_t> next{0};
    const auto check = [&] {
      Text path;
      for (size_t i; (i = next.fetch_add(1)) < held.size();) {
        plan_.PathOf(held[i].first, &path);
        if (!fs_.StillAt(held[i].second, path)) {
          MutexLock lock(mutex_);
          moved_.push_back(held[i].first);
        }
      }
    };
    std::vector<std::exception_ptr> errors(std::min(workers, held.size()));
    {
      std::vector<std::jthread> helpers;
      for (size_t k = 1; k < errors.size(); ++k) {
        helpers.emplace_back([&check, error = &errors[k]] {
          try {
            check();
          } catch (...) {
            *error = std::current_exception();
          }
        });
      }
      check();
    }
    for (const std::exception_ptr& error : errors) {
      if (error) std::rethrow_exception(error);
    }
  }

  // Once the workers are done: what was made in a folder that was moved away is made again
  // at its listed place, by path, in plan order; the folders made in the moved folder stay
  // there, as nothing is ever removed. What cannot be made is named with why.
  void MakeMovedAgain() DIRLOOM_REQUIRES(mutex_) {
    std::sort(moved_.begin(), moved_.end());  // parents before their children
    std::vector<uint8_t> again(state_.size(), 0);
    Buffers buffers;
    // Whether the folder is at its listed place now, made there by path if it was not.
    // A root is never made: when it went, nothing below it can be.
    const auto make_again = [&](uint32_t node) DIRLOOM_REQUIRES(mutex_) {
      plan_.PathOf(node, &buffers.path);
      plan_.NameOf(node, &buffers.name);
      if (fs_.LookIn(nullptr, buffers.name, buffers.path, false).kind ==
          FolderLook::Kind::kFolder) {
        return true;
      }
      const CreateOutcome made =
          plan_.is_root(node) ? CreateOutcome{CreateStatus::kFailed, plan_.MissingRootReason(node)}
                              : fs_.CreateIn(nullptr, buffers.name, buffers.path, nullptr);
      if (made.status == CreateStatus::kCreated ||
          fs_.LookIn(nullptr, buffers.name, buffers.path, false).kind ==
              FolderLook::Kind::kFolder) {
        return true;
      }
      const uint32_t reason =
          failures_.AddReason(std::string(kMovedMeanwhile) + " (" + made.reason + ")");
      if (plan_.listed(node)) failures_.AddFolder(plan_.position(node), node, reason);
      state_[node] = kFailed;
      FailBelow(node, reason, false);
      return false;
    };
    for (const uint32_t moved : moved_) {
      if (again[moved] || state_[moved] == kFailed) continue;  // made again, or named already
      // The folders above it may have gone with it: they come first, from the top.
      std::vector<uint32_t> above;
      for (uint32_t up = plan_.parent(moved); up != FolderPlan::kTop; up = plan_.parent(up)) {
        above.push_back(up);
      }
      bool placed = true;
      for (auto up = above.rbegin(); placed && up != above.rend(); ++up) {
        placed = state_[*up] != kFailed && make_again(*up);
      }
      if (!placed) continue;
      std::vector<uint32_t> stack{moved};
      while (!stack.empty()) {
        const uint32_t node = stack.back();
        stack.pop_back();
        again[node] = 1;
        // A folder that failed is named already, with what is below it.
        if (state_[node] == kFailed || !make_again(node)) continue;
        for (uint32_t child = first_child_[node + 1]; child > first_child_[node]; --child) {
          stack.push_back(children_[child - 1]);  // the first child on top
        }
      }
    }
  }

  // Hands out the children in [begin, end) of children_.
  void Push(uint32_t begin, uint32_t end) DIRLOOM_REQUIRES(mutex_) {
    outstanding_ += end - begin;
    ready_.Push(begin, end);
  }

  // Adds a worker while folders take long and there is work waiting for one.
  void Grow(double microseconds) DIRLOOM_REQUIRES(mutex_) {
    const bool slow = microseconds > kSlowFolderMicroseconds;
    slow_count_ += static_cast<int>(slow) - (slow_ >> 15);  // counted as bits come and go
    slow_ = static_cast<uint16_t>((slow_ << 1) | slow);
    if (slow_count_ >= kSlowOfLast16 && !ready_.empty() &&
        threads_.size() + 1 < static_cast<size_t>(kMaxAutoJobs) && !stop_) {
      Spawn();
    }
  }

  // The parent's hold, handed back when its last child is done with it.
  std::shared_ptr<HeldFolder> Release(uint32_t parent, Held* held) DIRLOOM_REQUIRES(mutex_) {
    if (held == nullptr || --held->waiting > 0) return nullptr;
    std::shared_ptr<HeldFolder> folder = std::move(held->folder);
    held_.erase(parent);
    return folder;
  }

  // Records how the folder ended; returns how many children became ready.
  size_t Finish(uint32_t node, Outcome&& outcome) DIRLOOM_REQUIRES(mutex_) {
    done_ += !plan_.is_root(node);
    state_[node] = outcome.state;
    if (outcome.state == kFailed) {
      if (plan_.listed(node)) {
        failures_.AddFolder(plan_.position(node), node,
                            failures_.AddReason(std::move(outcome.reason)));
      }
      if (HasChildren(node)) FailBelow(node, failures_.AddReason(std::move(outcome.reason_below)));
      return 0;
    }
    const uint32_t begin = first_child_[node];
    const uint32_t end = first_child_[node + 1];
    if (begin == end) return 0;
    if (outcome.held) {
      held_.emplace(node, Held{std::shared_ptr<HeldFolder>(std::move(outcome.held)), end - begin});
    }
    Push(begin, end);
    return end - begin;
  }

  // Every folder below a failed one fails for its sake; `count` when they are not yet done.
  void FailBelow(uint32_t failed, uint32_t reason, bool count = true) DIRLOOM_REQUIRES(mutex_) {
    std::vector<uint32_t> stack(children_.begin() + first_child_[failed],
                                children_.begin() + first_child_[failed + 1]);
    while (!stack.empty()) {
      const uint32_t node = stack.back();
      stack.pop_back();
      state_[node] = kFailed;
      done_ += count && !plan_.is_root(node);
      if (plan_.listed(node)) failures_.AddFolder(plan_.position(node), node, reason);
      stack.insert(stack.end(), children_.begin() + first_child_[node],
                   children_.begin() + first_child_[node + 1]);
    }
  }

  // Levels made by this run above the folder, itself included, up to one past the limit.
  size_t MissingLevels(uint32_t node) const {
    size_t levels = 1;
    for (uint32_t up = plan_.parent(node); state_[up] == kCreated && levels <= kMaxMissingLevels;
         up = plan_.parent(up)) {
      ++levels;
    }
    return levels;
  }

  bool WantsHold(uint32_t node) {
    if (!HasChildren(node)) return false;
    if (held_count_.fetch_add(1, std::memory_order_relaxed) < kMaxHeld) return true;
    held_count_.fetch_sub(1, std::memory_order_relaxed);
    return false;
  }

  // The calls for one folder whose parent is there (or would be, in a dry run).
  Outcome Handle(uint32_t node, const HeldFolder* parent, Buffers* buffers) {
    Text& path = buffers->path;
    Text& name = buffers->name;
    plan_.PathOf(node, &path, &buffers->cursor);
    plan_.NameOf(node, &name);
    const bool hold = WantsHold(node);
    Outcome outcome = HandleHeld(node, parent, hold, buffers);
    if (hold && !outcome.held) held_count_.fetch_sub(1, std::memory_order_relaxed);
    return outcome;
  }

  Outcome HandleHeld(uint32_t node, const HeldFolder* parent, bool hold, Buffers* buffers) {
    const Text& path = buffers->path;
    const Text& name = buffers->name;
    if (plan_.is_root(node)) {  // never made: when it is not there, the drive is not
      FolderLook look = fs_.LookIn(nullptr, path, path, hold);
      if (look.kind == FolderLook::Kind::kFolder) return Done(kExisting, std::move(look.held));
      std::string reason = plan_.MissingRootReason(node);
      return Failed(reason, reason);
    }
    const bool parent_created = state_[plan_.parent(node)] == kCreated;
    if (!parent_created) {
      // Under a folder that was there before, a list run again finds most folders there
      // too: one look tells so and holds the folder for its children, where making it
      // first would cost a failed call and then the same look. Measured on a share that
      // waits 1 ms a call, this keeps a tree that exists at one call a folder, and costs
      // a new tree one more call only for the folders right below the existing ones.
      FolderLook look = fs_.LookIn(parent, name, path, hold);
      if (look.kind == FolderLook::Kind::kFolder) return Done(kExisting, std::move(look.held));
      if (look.kind == FolderLook::Kind::kOther) {
        return Failed(AlreadyExistsWords(), FileInTheWay(path));
      }
    }
    if (MissingLevels(node) > kMaxMissingLevels) {
      std::string reason = "too many folders are missing on the way to it";
      return Failed(reason, reason);
    }
    if (options_.would_create) {
      options_.would_create(path);
      return Done(kCreated, nullptr);
    }
    // Under a folder this run made, nothing can be there yet: it is made at once.
    std::unique_ptr<HeldFolder> held;
    CreateOutcome made = fs_.CreateIn(parent, name, path, hold ? &held : nullptr);
    if (made.status == CreateStatus::kPathNotFound) {
      // The parent was there a moment ago: someone removed it or put a file in its place.
      const uint32_t up = plan_.parent(node);
      plan_.PathOf(up, &buffers->parent_path);
      plan_.NameOf(up, &buffers->parent_name);
      const FolderLook look =
          fs_.LookIn(nullptr, buffers->parent_name, buffers->parent_path, false);
      if (look.kind == FolderLook::Kind::kOther) {
        std::string reason = FileInTheWay(buffers->parent_path);
        return Failed(reason, reason);
      }
      if (look.kind == FolderLook::Kind::kMissing && !plan_.is_root(up)) {
        fs_.CreateIn(nullptr, buffers->parent_name, buffers->parent_path, nullptr);
      }
      parent = nullptr;  // a hold on a folder that went names nothing now
      made = fs_.CreateIn(nullptr, name, path, hold ? &held : nullptr);
    }
    if (made.status == CreateStatus::kCreated) return Done(kCreated, std::move(held));
    // Any other ending is looked at once: a folder there now is done (made meanwhile by
    // someone else, or on a place where nothing may be written). Under a parent that was
    // there before, the look before the attempt said no folder was there.
    if (parent_created || made.status == CreateStatus::kAlreadyExists) {
      FolderLook look = fs_.LookIn(parent, name, path, hold);
      if (look.kind == FolderLook::Kind::kFolder) return Done(kExisting, std::move(look.held));
      // Something is there, but a file is in the way only when a look saw one.
      if (look.kind == FolderLook::Kind::kFailed && made.status == CreateStatus::kAlreadyExists) {
        made = {CreateStatus::kFailed, std::move(look.reason)};
      }
    }
    std::string below = BlockedBy(path, made);
    return Failed(std::move(made.reason), std::move(below));
  }

  const FolderPlan& plan_;
  FileSystem& fs_;
  const ExecuteOptions& options_;
  std::vector<uint32_t> first_child_;
  std::vector<uint32_t> children_;
  // Written by the worker that handles a folder before its children are handed out, and
  // read by theirs after: the lock orders the two.
  std::vector<uint8_t> state_;
  size_t total_ = 0;
  std::atomic<size_t> held_count_{0};

  Mutex mutex_;
  std::condition_variable cv_;
  ReadyFolders ready_ DIRLOOM_GUARDED_BY(mutex_);
  size_t outstanding_ DIRLOOM_GUARDED_BY(mutex_) = 0;  // ready or being handled
  size_t done_ DIRLOOM_GUARDED_BY(mutex_) = 0;
  std::unordered_map<uint32_t, Held> held_ DIRLOOM_GUARDED_BY(mutex_);
  FolderFailures failures_ DIRLOOM_GUARDED_BY(mutex_);
  // Each folder held, with which folder it was.
  std::vector<std::pair<uint32_t, FolderIdentity>> held_were_ DIRLOOM_GUARDED_BY(mutex_);
  std::vector<uint32_t> moved_ DIRLOOM_GUARDED_BY(mutex_);  // held folders found moved
  std::vector<std::thread> threads_ DIRLOOM_GUARDED_BY(mutex_);
  size_t workers_ DIRLOOM_GUARDED_BY(mutex_) = 1;  // the most there were at once
  // A bit for each of the last folders, set when it was slow.
  uint16_t slow_ DIRLOOM_GUARDED_BY(mutex_) = 0;
  int slow_count_ DIRLOOM_GUARDED_BY(mutex_) = 0;  // its bits set
  std::exception_ptr error_ DIRLOOM_GUARDED_BY(mutex_);
  bool stop_ DIRLOOM_GUARDED_BY(mutex_) = false;
};

}  // namespace

FolderFailures ExecutePlan(std::shared_ptr<const FolderPlan> plan, FileSystem& fs,
                           const ExecuteOptions& options) {
  return Executor(std::move(plan), fs, options).Run();
}

}  // namespace dirloom
