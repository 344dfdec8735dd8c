// The packet inspector: one message in hex on each line of standard input, one line of JSON for each.

#include "protocol/Inspector.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc > 1) {
        const bool asked = argv[1] == std::string("--help") || argv[1] == std::string("-h");
        (asked ? std::cout : std::cerr)
            << "Usage: veltrane-wire < FILE\n"
               "Reads one whole message (with its header, not framed) as hex from each line and prints a line\n"
               "{\"name\": ..., \"fields\": {...}, \"hex\": ...} or {\"error\": ...} for it.\n";
        return asked ? 0 : 2;
    }
    for (std::string line; std::getline(std::cin, line);)
        std::cout << Inspector::Inspect(QByteArray::fromStdString(line)).toStdString() << std::endl;
    return 0;
}
