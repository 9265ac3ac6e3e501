// Child for bench_runner: writes N bytes of 80-column text to standard output in one write().
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::string text(static_cast<size_t>(std::atol(argv[1])), 'x');
    for (size_t i = 79; i < text.size(); i += 80)
        text[i] = '\n';
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, left);
        if (n <= 0)
            return 1;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}
