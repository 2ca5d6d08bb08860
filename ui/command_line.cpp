#include "command_line.h"

#include "cromohm_version.h"

#include <cstdio>
#include <string_view>

namespace cromohm {

namespace {

void printHelp()
{
    std::printf("Uso: cromohm [--help | --version]\n"
                "%s %s: lee el código de colores de un resistor de cuatro franjas.\n"
                "Sin argumentos abre su ventana; no admite otros argumentos.\n"
                "\n"
                "  --help     muestra esta ayuda y termina\n"
                "  --version  muestra la versión y termina\n",
                about::name, about::version);
}

void printVersion()
{
    std::printf("%s %s\n%s, %s\nLicencia %s.\n", about::name, about::version, about::publisher, about::copyright,
                about::licence);
}

} // namespace

std::optional<int> answerCommandLine(int argc, const char* const argv[])
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view argument = argv[1];
    if (argc == 2 && argument == "--help") {
        printHelp();
        return 0;
    }
    if (argc == 2 && argument == "--version") {
        printVersion();
        return 0;
    }
    // Past a first argument that is understood, the second is one too many.
    const char* unexpected = argument == "--help" || argument == "--version" ? argv[2] : argv[1];
    std::fprintf(stderr, "cromohm: argumento no reconocido: «%s»; pruebe «cromohm --help».\n", unexpected);
    return 2;
}

} // namespace cromohm
