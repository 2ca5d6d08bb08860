/*
 * Answers the command line on the terminal. answerCommandLine looks at the first argument, hands
 * the rest to the marking or photo reader or prints the help or version, and returns the exit
 * status; an empty result tells the caller to go on to the window. Readings go to standard output,
 * while a marking that cannot be read and an unknown argument are reported on standard error.
 */
#include "command_line.h"

#include "cromohm_version.h"
#include "marking_reading.h"
#include "photo_command.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace cromohm {

namespace {

void printHelp()
{
    // This is a printf format, so a literal percent sign must be doubled, and the two %s take the
    // name and the version in that order.
    std::printf("Uso: cromohm [--help | --version | --decode TEXTO... | --photo FOTO...]\n"
                "%s %s: lee el código de colores de un resistor de cuatro franjas.\n"
                "Sin argumentos abre su ventana.\n"
                "\n"
                "  --help            muestra esta ayuda y termina\n"
                "  --version         muestra la versión y termina\n"
                "  --decode TEXTO... lee una marcación y escribe cada lectura posible, una por\n"
                "                    línea, la más probable primero: valor, tolerancia,\n"
                "                    coeficiente de temperatura y, entre paréntesis, los colores\n"
                "                    en orden de lectura o el código leído. Las palabras se unen\n"
                "                    con espacios. Acepta:\n"
                "                      valores: 4k7, 4,7 kΩ, 0R47, 2M2, 4,7 kiloohmios, 4k7 ±5 %%, 4k7 J\n"
                "                      colores de 3 a 6 franjas, en cualquier sentido:\n"
                "                        amarillo violeta rojo dorado; marrón-negro-negro-rojo-marrón\n"
                "                      códigos SMD: 472, 1002, 4R7, 000 y EIA-96: 01C, 68X\n"
                "                    Sale con 0 si hay alguna lectura; si no, explica por qué en\n"
                "                    la salida de errores y sale con 1.\n"
                "  --photo FOTO...   lee las franjas de un resistor en cada foto (JPEG, PNG, BMP\n"
                "                    o WebP) y escribe «FOTO: valor ±tolerancia (colores)»; la\n"
                "                    tolerancia solo si se ve su franja. Una foto que no puede\n"
                "                    leer con certeza va a la salida de errores con el motivo y\n"
                "                    los candidatos. Sale con 0 si leyó todas, 1 si no.\n",
                about::name, about::version);
}

void printVersion()
{
    std::printf("%s %s\n%s, %s\nLicencia %s.\n", about::name, about::version, about::publisher, about::copyright,
                about::licence);
}

// Every reading of the words after --decode, joined by spaces.
int decode(int argc, const char* const argv[], std::string_view decimalSeparator)
{
    std::string text;
    // The words start at index 2, past the program's name and the option: the arguments 4,7 and kΩ
    // become "4,7 kΩ". With no words the text stays empty and still goes to readMarking.
    for (int i = 2; i < argc; ++i)
        text.append(i > 2 ? " " : "").append(argv[i]);
    const MarkingResult result = readMarking(text, decimalSeparator);
    if (result.readings.empty()) {
        std::fprintf(stderr, "cromohm: %s\n", result.reason.c_str());
        return 1;
    }
    for (const MarkingReading& reading : result.readings)
        std::printf("%s\n", markingLine(reading, decimalSeparator).c_str());
    return 0;
}

} // namespace

std::optional<int> answerCommandLine(int argc, const char* const argv[], std::string_view decimalSeparator)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view argument = argv[1];
    // These two options take any number of words, so they are tested without a count: in --decode
    // --help the second word is text to read.
    if (argument == "--decode")
        return decode(argc, argv, decimalSeparator);
    if (argument == "--photo")
        return readPhotos(argc, argv, decimalSeparator);
    // Help and version stand alone; with anything after them they fall through to the refusal
    // below.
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
    // For "--help foo" this names foo, the extra argument; for "foo bar" it names foo, the unknown
    // one.
    std::fprintf(stderr, "cromohm: argumento no reconocido: «%s»; pruebe «cromohm --help».\n", unexpected);
    // Status 2 sets a misused command line apart from 1, a marking that could not be read.
    return 2;
}

} // namespace cromohm
