// Counts the frames that the game presents in a real window, for measuring it by hand. Preloaded, it wraps the
// window's buffer swap; each SIGUSR1 appends the count so far as a line to the file that SWAP_COUNT_FILE names.
//
//   cc -shared -fPIC -O2 -o /tmp/swap_counter.so scripts/swap_counter.c -ldl
//   LD_PRELOAD=/tmp/swap_counter.so SWAP_COUNT_FILE=swaps LP_NUM_THREADS=4 build/release/tilebelt --size 540x960 &
//   kill -USR1 $!; sleep 20; kill -USR1 $!    # two lines: their difference over 20 s is the frames a second
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

static volatile sig_atomic_t swaps;
static const char* countFile;

// Only calls that are safe in a signal handler: the number is spelled by hand.
static void WriteCount(int signal_number) {
  (void)signal_number;
  char line[24];
  int at = (int)sizeof line;
  line[--at] = '\n';
  long count = (long)swaps;
  do {
    line[--at] = (char)('0' + count % 10);
    count /= 10;
  } while (count > 0);
  const int out = open(countFile, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (out < 0) return;
  if (write(out, line + at, sizeof line - (size_t)at) < 0) {
    // Nothing more can be done here; the reader finds the line missing.
  }
  close(out);
}

void SDL_GL_SwapWindow(void* window) {
  static void (*swap)(void*);
  if (!swap) swap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  ++swaps;
  swap(window);
}

__attribute__((constructor)) static void Install(void) {
  countFile = getenv("SWAP_COUNT_FILE");
  if (countFile) signal(SIGUSR1, WriteCount);
}
