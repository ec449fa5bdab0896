// serve_load: velmoran-serve under load, on loopback only, bounded in clients
// and in time.
//
//   serve_load hold [--clients C] [--max-clients N] [--fd-limit L]
//     connects C clients one after another and keeps them; prints how many
//     were greeted (held at once) and refused, and whether the server lived.
//   serve_load flood [--clients F] [--seconds S] [--pattern commands|text]
//     F clients send as fast as they can for S seconds and read their echo,
//     while one more client sends a short line every 10 ms and times its
//     echo; prints the server's resident memory and the echo latency.
//   serve_load connect-flood [--clients C] [--max-clients N] [--fd-limit L]
//     opens C connections as fast as it can, without waiting for answers,
//     while the server's open descriptors are sampled; prints the most seen
//     and how the connections were answered.
//   serve_load silent [--silent K] [--seconds S] [--max-clients N]
//                     [--idle-seconds I]
//     K clients connect and send nothing; then a probe connects every
//     250 ms for S seconds; prints how many probes were greeted and refused.
//
// The server is started here with "--port 0" (and --max-clients, the idle
// limit and the descriptor limit, when given).

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The greeting and the refusal are both 26 bytes long, so a read capped at kGreeting.size() takes
// in either one whole. The comparisons are byte for byte, so these texts must match what the
// server sends, including the "\n\r" order.
const std::string kGreeting = "Velmoran server ready!\n\r> ";
const std::string kFull = "Velmoran server is full.\n\r";

// The defaults of -1 mark a process and a pipe not yet there, which StopServer tests before it
// signals or closes. There is no destructor, so the child and the descriptor are released only by
// calling StopServer.
struct TServer {
  pid_t pid = -1;
  int output = -1;
  int port = 0;
};

// Starts velmoran-serve and waits (at most 10 s) for its listening line.
bool StartServer(const std::string& path, const std::vector<std::string>& arguments, long fdLimit,
                 TServer& server) {
  int pipe[2];
  if (::pipe(pipe) != 0) return false;
  // Port 0 lets the kernel choose a free port, so the real number has to be learned from the
  // server's first line of output.
  std::vector<std::string> args = {path, "--port", "0"};
  args.insert(args.end(), arguments.begin(), arguments.end());
  // These pointers lead into the strings of args, so args must not change between here and execv.
  // Building the array before the fork leaves the child with nothing to allocate.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  server.pid = ::fork();
  if (server.pid == 0) {
    // This runs in the child only, so the load program keeps its own limit. Soft and hard limit
    // are set alike, and a limit of 0 leaves the inherited one in place.
    if (fdLimit > 0) {
      const rlimit limit{static_cast<rlim_t>(fdLimit), static_cast<rlim_t>(fdLimit)};
      ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ::dup2(pipe[1], STDOUT_FILENO);
    ::close(pipe[0]);
    ::close(pipe[1]);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipe[1]);
  server.output = pipe[0];
  std::string line;
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  // Reading one byte at a time stops exactly at the newline, so later output stays in the pipe for
  // FloodRun's reader. The 100 ms poll lets the deadline be checked while the server is silent,
  // and a read of 0 means that it closed its output.
  while (line.find('\n') == std::string::npos && Clock::now() < deadline) {
    pollfd poller{server.output, POLLIN, 0};
    if (::poll(&poller, 1, 100) <= 0) continue;
    char c = 0;
    if (::read(server.output, &c, 1) != 1) break;
    line += c;
  }
  if (std::sscanf(line.c_str(), "listening on %d", &server.port) != 1) return false;
  return true;
}

// With WNOHANG, waitpid gives 0 only while the child still runs. The first call after its death
// collects it, and later calls give -1, which also counts as not alive.
bool Alive(const TServer& server) { return ::waitpid(server.pid, nullptr, WNOHANG) == 0; }

void StopServer(TServer& server) {
  if (server.pid > 0) {
    ::kill(server.pid, SIGTERM);
    ::waitpid(server.pid, nullptr, 0);
  }
  if (server.output >= 0) ::close(server.output);
}

// The field name must include its colon, since only the start of the line is compared. atol skips
// the blanks and stops at the unit, so "VmRSS:   5120 kB" gives 5120. The result is -1 if the file
// cannot be read or has no such line.
long StatusKiB(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  }
  return -1;
}

// Returns a blocking socket which the caller must close, or -1. The kernel can complete the
// handshake before the server accepts, so a valid descriptor does not show that the client was
// taken on; the callers read the greeting for that.
int Connect(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads until `size` bytes came, the peer ended, or waitMs passed.
std::string ReadSome(int fd, size_t size, int waitMs) {
  std::string data;
  // The deadline covers the whole call, however many pieces the data comes in. On a timeout or an
  // early end, the caller gets what had arrived, possibly an empty string.
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  while (data.size() < size) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd poller{fd, POLLIN, 0};
    if (left <= 0 || ::poll(&poller, 1, static_cast<int>(left)) <= 0) break;
    char buffer[4096];
    // The request is capped at what is still missing, so bytes beyond `size` stay in the socket
    // for the next call. With 20 of 26 bytes read, at most 6 more are asked for.
    const ssize_t got = ::recv(fd, buffer, std::min(sizeof buffer, size - data.size()), 0);
    if (got <= 0) break;
    data.append(buffer, static_cast<size_t>(got));
  }
  return data;
}

// The first occurrence wins, and a name standing last without a value gives the fallback. Text
// that is not a number reads as 0, which callers either clamp or treat as an option not given.
long Option(const std::vector<std::string>& args, const std::string& name, long fallback) {
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == name) return std::atol(args[i + 1].c_str());
  }
  return fallback;
}

std::string TextOption(const std::vector<std::string>& args, const std::string& name,
                       const std::string& fallback) {
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == name) return args[i + 1];
  }
  return fallback;
}

int Hold(const std::string& path, const std::vector<std::string>& args) {
  const long clients = std::clamp(Option(args, "--clients", 100), 1L, 20000L);
  const long maxClients = Option(args, "--max-clients", 0);
  const long fdLimit = Option(args, "--fd-limit", 0);
  std::vector<std::string> serverArgs;
  // Without the option nothing is passed, so the server's own default limit applies.
  if (maxClients > 0) serverArgs = {"--max-clients", std::to_string(maxClients)};
  TServer server;
  if (!StartServer(path, serverArgs, fdLimit, server)) {
    std::fprintf(stderr, "serve_load: the server did not start\n");
    return 1;
  }
  std::vector<int> held;
  long refused = 0;
  long other = 0;
  const auto start = Clock::now();
  // Each connection waits for its answer before the next is opened, and greeted ones stay open, so
  // the size of `held` is the number served at the same time. If the server dies the loop ends
  // early, and the counts then add up to less than `clients`.
  for (long i = 0; i < clients && Alive(server); ++i) {
    const int fd = Connect(server.port);
    if (fd < 0) {
      ++other;
      continue;
    }
    const std::string answer = ReadSome(fd, kGreeting.size(), 2000);
    if (answer == kGreeting) {
      held.push_back(fd);
    } else {
      // Comparing with a prefix of the same length lets a refusal that was cut short still count
      // as refused. An empty answer would match the empty prefix, so it is excluded and goes to
      // `other`.
      if (answer == kFull.substr(0, answer.size()) && !answer.empty()) {
        ++refused;
      } else {
        ++other;
      }
      ::close(fd);
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const bool alive = Alive(server);
  const long rss = StatusKiB(server.pid, "VmRSS:");
  // Those held are still served.
  long answering = 0;
  for (int fd : held) {
    if (::send(fd, "x\r", 2, MSG_NOSIGNAL) == 2 && ReadSome(fd, 2, 2000) == "x\r") ++answering;
  }
  std::printf(
      "clients tried: %ld\nheld at once: %zu\nstill answering: %ld\nrefused with the full line: %ld\n",
      clients, held.size(), answering, refused);
  std::printf("other: %ld\nserver alive: %s\nserver rss_kib: %ld\nseconds: %.2f\n", other,
              alive ? "yes" : "no", rss, seconds);
  for (int fd : held) ::close(fd);
  StopServer(server);
  // Refusals do not fail the run, as reaching the limit is an expected outcome; only a server that
  // died gives 1.
  return alive ? 0 : 1;
}

// Descriptors the process has open, or -1.
long OpenDescriptors(pid_t pid) {
  // The error_code forms are used so that a process ending during the scan gives -1 instead of an
  // exception. An error also turns the iterator into the end one, so `ec` has to be tested again
  // after the loop.
  std::error_code ec;
  long count = 0;
  for (std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec), end;
       !ec && it != end; it.increment(ec))
    ++count;
  return ec ? -1 : count;
}

int ConnectFlood(const std::string& path, const std::vector<std::string>& args) {
  // By default 3000 connections meet a client limit of 2000 but a descriptor limit of 1024, so the
  // server runs out of descriptors before its own client limit can apply.
  const long clients = std::clamp(Option(args, "--clients", 3000), 1L, 20000L);
  const long maxClients = Option(args, "--max-clients", 2000);
  const long fdLimit = Option(args, "--fd-limit", 1024);
  TServer server;
  if (!StartServer(path, {"--max-clients", std::to_string(maxClients)}, fdLimit, server)) {
    std::fprintf(stderr, "serve_load: the server did not start\n");
    return 1;
  }
  std::atomic<bool> stop = false;
  std::atomic<long> peak = 0;
  // Only this thread writes `peak`, so a plain compare and store is enough. The samples are at
  // least 200 microseconds apart, so a shorter spike can be missed and the figure is a lower
  // bound.
  std::thread sampler([&] {
    while (!stop.load()) {
      const long open = OpenDescriptors(server.pid);
      if (open > peak.load()) peak = open;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  // This side needs a descriptor per connection too.
  const rlimit mine{static_cast<rlim_t>(clients + 64), static_cast<rlim_t>(clients + 64)};
  ::setrlimit(RLIMIT_NOFILE, &mine);
  std::vector<int> fds;
  long notConnected = 0;
  const auto start = Clock::now();
  for (long i = 0; i < clients && Alive(server); ++i) {
    const int fd = Connect(server.port);
    if (fd < 0) {
      ++notConnected;
    } else {
      fds.push_back(fd);
    }
  }
  long greeted = 0, refused = 0, other = 0;
  // Answers are read only after all the connecting is done, so that waiting for them does not slow
  // the flood. They lie in the socket buffers until then.
  for (int fd : fds) {
    const std::string answer = ReadSome(fd, kGreeting.size(), 3000);
    if (answer == kGreeting) {
      ++greeted;
    } else if (!answer.empty() && answer == kFull.substr(0, answer.size())) {
      ++refused;
    } else {
      ++other;
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // The sampler is joined before the server is stopped, so it does not scan a process that has
  // been collected, and `peak` is final when printed.
  stop = true;
  sampler.join();
  const bool alive = Alive(server);
  std::printf("connections: %ld (not connected %ld)\ngreeted: %ld\nrefused with the full line: %ld\n",
              clients, notConnected, greeted, refused);
  std::printf("other: %ld\nserver descriptors at most: %ld of %ld\nserver alive: %s\nseconds: %.2f\n", other,
              peak.load(), fdLimit, alive ? "yes" : "no", seconds);
  for (int fd : fds) ::close(fd);
  StopServer(server);
  return alive ? 0 : 1;
}

int Silent(const std::string& path, const std::vector<std::string>& args) {
  // The defaults put 32 silent clients on a server limited to 32, so probes can get in only once
  // silent clients have been dropped.
  const long silent = std::clamp(Option(args, "--silent", 32), 0L, 1000L);
  const long seconds = std::clamp(Option(args, "--seconds", 30), 1L, 600L);
  const long maxClients = Option(args, "--max-clients", 32);
  const long idle = Option(args, "--idle-seconds", 0);
  std::vector<std::string> serverArgs = {"--max-clients", std::to_string(maxClients)};
  if (idle > 0) serverArgs.insert(serverArgs.end(), {"--idle-seconds", std::to_string(idle)});
  TServer server;
  if (!StartServer(path, serverArgs, 0, server)) {
    std::fprintf(stderr, "serve_load: the server did not start\n");
    return 1;
  }
  std::vector<int> quiet;
  for (long i = 0; i < silent; ++i) {
    // The greeting is not read here. It stays in the socket buffer and comes out ahead of any idle
    // notice in the last loop, which therefore searches the text instead of comparing it whole.
    const int fd = Connect(server.port);
    if (fd >= 0) quiet.push_back(fd);
  }
  long greeted = 0, refused = 0, other = 0, probes = 0;
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < end && Alive(server)) {
    ++probes;
    const int fd = Connect(server.port);
    // A failed connect becomes an empty answer and so counts as `other`.
    const std::string answer = fd < 0 ? std::string() : ReadSome(fd, kGreeting.size(), 2000);
    if (answer == kGreeting) {
      ++greeted;
    } else if (!answer.empty() && answer == kFull.substr(0, answer.size())) {
      ++refused;
    } else {
      ++other;
    }
    // A probe gives its place back at once, or the probes themselves would fill the server. With
    // the 250 ms pause, 30 seconds allow about 120 probes at most.
    if (fd >= 0) ::close(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  // What the silent clients were told, if anything.
  long toldIdle = 0;
  for (int fd : quiet) {
    const std::string told = ReadSome(fd, 4096, 50);
    if (told.find("Velmoran server: nothing received for") != std::string::npos) ++toldIdle;
    ::close(fd);
  }
  const bool alive = Alive(server);
  std::printf("silent clients: %zu\nprobes: %ld over %ld s\ngreeted: %ld\nrefused with the full line: %ld\n",
              quiet.size(), probes, seconds, greeted, refused);
  std::printf("other: %ld\nsilent clients told they were idle: %ld\nserver alive: %s\n", other, toldIdle,
              alive ? "yes" : "no");
  StopServer(server);
  return alive ? 0 : 1;
}

std::string Pattern(const std::string& kind) {
  std::string block;
  // Only whole lines are added, so the block ends just past 64 KiB and can be repeated without
  // breaking a line. The command lines are 38 bytes each, so 1725 of them make 65550 bytes.
  for (int line = 0; block.size() < 64 * 1024; ++line) {
    if (kind == "text") {
      block += "plain flood line " + std::to_string(line) + " with no command in it at all\r\n";
    } else {
      block += "go $$_" + std::to_string(100 + line % 900) + "! flood line with a command\r\n";
    }
  }
  return block;
}

// Each flooding thread writes to its own element, and the totals are taken after the join, so the
// fields need no atomics.
struct TFloodResult {
  uint64_t sent = 0;
  uint64_t echoed = 0;
  bool connected = false;
};

void Flood(int port, const std::string& block, const std::atomic<bool>& stop, TFloodResult& result) {
  const int fd = Connect(port);
  if (fd < 0) return;
  result.connected = ReadSome(fd, kGreeting.size(), 2000) == kGreeting;
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  // A send may take only part of the block. The offset resumes at the next unsent byte and wraps
  // at the end, so the server sees one unbroken stream of lines.
  size_t offset = 0;
  std::vector<char> buffer(65536);
  while (!stop.load(std::memory_order_relaxed)) {
    // Reading and sending are awaited together because a client that only sent would let the echo
    // fill the buffers in both directions until neither side could go on. The 50 ms limit lets
    // `stop` be noticed on a stalled connection.
    pollfd poller{fd, POLLIN | POLLOUT, 0};
    if (::poll(&poller, 1, 50) <= 0) continue;
    if (poller.revents & POLLIN) {
      const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), 0);
      if (got == 0) break;
      if (got > 0) result.echoed += static_cast<uint64_t>(got);
    }
    if (poller.revents & POLLOUT) {
      const ssize_t sent = ::send(fd, block.data() + offset, block.size() - offset, MSG_NOSIGNAL);
      if (sent > 0) {
        result.sent += static_cast<uint64_t>(sent);
        offset = (offset + static_cast<size_t>(sent)) % block.size();
      }
    }
    if (poller.revents & (POLLERR | POLLHUP)) break;
  }
  ::close(fd);
}

// One short line, timed from sending to the end of its echo; -1 on failure.
double ProbeOnce(int fd, int number) {
  const std::string line = "probe " + std::to_string(number) + "\r";
  const auto start = Clock::now();
  if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size())) return -1;
  // The whole echo must match, so the time covers the full round trip; a wrong, partial or late
  // echo (over 5 s) is a failure, not a sample.
  if (ReadSome(fd, line.size(), 5000) != line) return -1;
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's order alone. The rank is rounded to the nearest
// sample without interpolation: 200 values at 0.99 give 197.01 + 0.5, so index 197. An empty set
// gives -1.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

void PrintLatency(const char* name, const std::vector<double>& samples) {
  std::printf("%s: samples %zu p50 %.3f ms p99 %.3f ms max %.3f ms\n", name, samples.size(),
              Percentile(samples, 0.5), Percentile(samples, 0.99), Percentile(samples, 1.0));
}

int FloodRun(const std::string& path, const std::vector<std::string>& args) {
  const long flooders = std::clamp(Option(args, "--clients", 31), 1L, 1000L);
  const long seconds = std::clamp(Option(args, "--seconds", 10), 1L, 120L);
  const std::string block = Pattern(TextOption(args, "--pattern", "commands"));
  TServer server;
  // One place is added for the probe: 31 flooders and the probe just fill a limit of 32, and 100
  // flooders raise it to 101.
  if (!StartServer(path, {"--max-clients", std::to_string(std::max(32L, flooders + 1))}, 0, server)) {
    std::fprintf(stderr, "serve_load: the server did not start\n");
    return 1;
  }
  // The announcements are read (and counted) as a terminal would take them.
  std::atomic<bool> stop = false;
  std::atomic<uint64_t> announcements = 0;
  std::thread reader([&] {
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(server.output, buffer, sizeof buffer);
      if (got <= 0) break;
      announcements += static_cast<uint64_t>(std::count(buffer, buffer + got, '\n'));
    }
  });

  // The probe connects before any flooder starts, so it has its place and can measure the idle
  // latency as a baseline first.
  const int probe = Connect(server.port);
  if (probe < 0 || ReadSome(probe, kGreeting.size(), 2000) != kGreeting) {
    std::fprintf(stderr, "serve_load: the probe was not greeted\n");
    return 1;
  }
  std::vector<double> idle;
  for (int i = 0; i < 200; ++i) {
    idle.push_back(ProbeOnce(probe, i));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const long idleRss = StatusKiB(server.pid, "VmRSS:");

  // Sized once before the threads start, because each keeps a reference to its element and a
  // reallocation would leave it dangling.
  std::vector<TFloodResult> results(static_cast<size_t>(flooders));
  std::vector<std::thread> threads;
  for (auto& result : results)
    threads.emplace_back(Flood, server.port, std::cref(block), std::cref(stop), std::ref(result));
  std::vector<double> loaded;
  long maxRss = 0;
  const auto start = Clock::now();
  const auto end = start + std::chrono::seconds(seconds);
  int failures = 0;
  for (int i = 0; Clock::now() < end; ++i) {
    const double ms = ProbeOnce(probe, i);
    if (ms < 0) {
      ++failures;
    } else {
      loaded.push_back(ms);
    }
    // This sees memory only between probes. The kernel's own high-water mark, VmHWM, is read after
    // the loop to cover peaks that fall between samples.
    maxRss = std::max(maxRss, StatusKiB(server.pid, "VmRSS:"));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Measured, not taken from `seconds`, since the last probe can run past the end and the rates
  // are divided by the real time.
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  const long endRss = StatusKiB(server.pid, "VmRSS:");
  const long hwm = StatusKiB(server.pid, "VmHWM:");
  stop = true;
  for (auto& thread : threads) thread.join();
  const bool alive = Alive(server);
  ::close(probe);
  StopServer(server);
  reader.join();

  uint64_t sent = 0;
  uint64_t echoed = 0;
  long connected = 0;
  for (const auto& result : results) {
    sent += result.sent;
    echoed += result.echoed;
    connected += result.connected ? 1 : 0;
  }
  std::printf("flooding clients: %ld (greeted %ld) for %.1f s\n", flooders, connected, elapsed);
  std::printf("sent: %.1f MB/s echoed: %.1f MB/s announcements: %.0f /s\n",
              static_cast<double>(sent) / elapsed / 1e6, static_cast<double>(echoed) / elapsed / 1e6,
              static_cast<double>(announcements) / elapsed);
  std::printf("server rss_kib: idle %ld, max under load %ld, at end %ld, high-water %ld\n", idleRss, maxRss,
              endRss, hwm);
  PrintLatency("echo latency idle", idle);
  PrintLatency("echo latency under load", loaded);
  std::printf("probe failures: %d\nserver alive: %s\n", failures, alive ? "yes" : "no");
  return alive && failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  ::signal(SIGPIPE, SIG_IGN);
  // The program name is left out, so args[0] is the mode, which must come before the options.
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string path = TextOption(args, "--serve", VELMORAN_SERVE);
  if (!args.empty() && args[0] == "hold") return Hold(path, args);
  if (!args.empty() && args[0] == "flood") return FloodRun(path, args);
  if (!args.empty() && args[0] == "connect-flood") return ConnectFlood(path, args);
  if (!args.empty() && args[0] == "silent") return Silent(path, args);
  std::fprintf(
      stderr,
      "usage: serve_load hold [--clients C] [--max-clients N] [--fd-limit L] [--serve PATH]\n"
      "       serve_load flood [--clients F] [--seconds S] [--pattern commands|text] [--serve PATH]\n"
      "       serve_load connect-flood [--clients C] [--max-clients N] [--fd-limit L] [--serve PATH]\n"
      "       serve_load silent [--silent K] [--seconds S] [--max-clients N] [--idle-seconds I] [--serve "
      "PATH]\n");
  // A wrong call gives 2, apart from the 1 of a run that failed.
  return 2;
}
