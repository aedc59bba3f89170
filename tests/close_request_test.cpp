// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Closes the program the way a window manager does. The program is started under its own bare X
// server (Xvfb, which has no window manager) and, once its window is on screen, is sent the
// WM_DELETE_WINDOW message of the WM_PROTOCOLS that the window announces: what a window manager
// sends when the pupil clicks the close box. The program must then end at once with exit status 0
// and without printing anything.
//
// Usage: close_request_test PROGRAM

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Deadlines, not measurements: they only keep a program that never shows its window, or never
// ends, from hanging the run. They are generous for the sanitized build.
constexpr auto serverStartLimit = 30s;
constexpr auto windowLimit = 60s;
constexpr auto exitLimit = 10s;

// Thrown rather than exiting, so that the children are ended on the way out.
struct Failure {
    std::string why;
};

[[noreturn]] void fail(const std::string &why)
{
    throw Failure{why};
}

class TemporaryDirectory {
public:
    TemporaryDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "close-request-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            fail("cannot make a temporary directory");
        path_ = pattern;
    }
    ~TemporaryDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A child process, ended and reaped when it is left behind: asked first, so that Xvfb removes
// its lock file, and killed if it does not listen.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;
    ~Child()
    {
        if (!running_)
            return;
        kill(pid_, SIGTERM);
        for (const auto deadline = Clock::now() + 5s; Clock::now() < deadline; std::this_thread::sleep_for(10ms))
            if (waitpid(pid_, nullptr, WNOHANG) == pid_)
                return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }

    // The wait status once the child has ended, or nothing while it runs.
    std::optional<int> ended()
    {
        if (!running_)
            return status_;
        if (waitpid(pid_, &status_, WNOHANG) != pid_)
            return std::nullopt;
        running_ = false;
        return status_;
    }

private:
    pid_t pid_;
    bool running_ = true;
    int status_ = 0;
};

// Starts Xvfb on a display number that it picks itself, so that parallel runs never collide.
std::pair<pid_t, std::string> startServer()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        fail("cannot make a pipe");
    const pid_t pid = fork();
    if (pid < 0)
        fail("cannot fork");
    if (pid == 0) {
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", static_cast<char *>(nullptr));
        std::perror("close_request_test: cannot start Xvfb (Debian package xvfb)");
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string number;
    const auto deadline = Clock::now() + serverStartLimit;
    for (char c = 0; c != '\n';) {
        pollfd ready{pipeEnds[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0 || read(pipeEnds[0], &c, 1) != 1) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            fail("Xvfb did not start");
        }
        if (c != '\n')
            number += c;
    }
    close(pipeEnds[0]);
    return {pid, ":" + number};
}

pid_t startProgram(const char *program, const std::string &display, const std::filesystem::path &runtimeDir,
                   const std::filesystem::path &output)
{
    const pid_t pid = fork();
    if (pid < 0)
        fail("cannot fork");
    if (pid == 0) {
        // What a desktop session gives a program, so that the toolkit has nothing to remark on.
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
        if (!std::freopen(output.c_str(), "w", stdout) || dup2(fileno(stdout), STDERR_FILENO) < 0)
            _exit(126);
        execl(program, program, static_cast<char *>(nullptr));
        std::perror("cannot start the program");
        _exit(127);
    }
    return pid;
}

std::optional<long> cardinalProperty(Display *display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::optional<long> value;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_CARDINAL && format == 32 && count == 1)
        value = *reinterpret_cast<long *>(data);
    if (data)
        XFree(data);
    return value;
}

bool takesDeleteRequests(Display *display, Window window, Atom deleteWindow)
{
    Atom *protocols = nullptr;
    int count = 0;
    bool found = false;
    if (XGetWMProtocols(display, window, &protocols, &count)) {
        for (int i = 0; i < count; ++i)
            found = found || protocols[i] == deleteWindow;
        XFree(protocols);
    }
    return found;
}

// The program's top-level window once it is on screen. Without a window manager top-level
// windows are children of the root; the toolkit also keeps unmapped ones of its own there.
std::optional<Window> shownWindowOf(Display *display, pid_t pid, Atom wmPid, Atom deleteWindow)
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    std::optional<Window> found;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            cardinalProperty(display, children[i], wmPid) == pid && takesDeleteRequests(display, children[i], deleteWindow))
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

std::string contentsOf(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string describe(int status)
{
    if (WIFEXITED(status))
        return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("signal ") + strsignal(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

} // namespace

int closeByRequest(int argc, char *argv[])
{
    if (argc != 2)
        fail("usage: close_request_test PROGRAM");

    TemporaryDirectory scratch;
    const std::filesystem::path runtimeDir = scratch.path() / "runtime";
    const std::filesystem::path output = scratch.path() / "output";
    std::filesystem::create_directory(runtimeDir);
    std::filesystem::permissions(runtimeDir, std::filesystem::perms::owner_all);

    const auto [serverPid, displayName] = startServer();
    Child server(serverPid);
    Display *display = XOpenDisplay(displayName.c_str());
    if (!display)
        fail("cannot open display " + displayName);
    // Closed on every way out, before the server goes.
    const std::unique_ptr<Display, int (*)(Display *)> connection(display, XCloseDisplay);
    const Atom wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    const Atom wmPid = XInternAtom(display, "_NET_WM_PID", False);

    Child program(startProgram(argv[1], displayName, runtimeDir, output));

    std::optional<Window> window;
    for (const auto deadline = Clock::now() + windowLimit; !window; std::this_thread::sleep_for(20ms)) {
        if (const std::optional<int> status = program.ended())
            fail("the program ended before its window was shown, with " + describe(*status) + "; it printed:\n" +
                 contentsOf(output));
        if (Clock::now() > deadline)
            fail("the program's window was never shown");
        window = shownWindowOf(display, program.pid(), wmPid, deleteWindow);
    }

    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = *window;
    request.xclient.message_type = wmProtocols;
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(deleteWindow);
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, *window, False, NoEventMask, &request);
    XFlush(display);

    std::optional<int> status;
    for (const auto deadline = Clock::now() + exitLimit; !status; std::this_thread::sleep_for(10ms)) {
        status = program.ended();
        if (!status && Clock::now() > deadline)
            fail("the program was still running " + std::to_string(exitLimit.count()) + " s after the close request");
    }


    const std::string printed = contentsOf(output);
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
        fail("the program ended with " + describe(*status) + "; it printed:\n" + printed);
    if (!printed.empty())
        fail("the program printed:\n" + printed);
    std::cout << "closed by WM_DELETE_WINDOW: exit status 0, nothing printed\n";
    return 0;
}

int main(int argc, char *argv[])
{
    try {
        return closeByRequest(argc, argv);
    } catch (const Failure &failure) {
        std::cerr << "close_request_test: " << failure.why << '\n';
        return 1;
    }
}
