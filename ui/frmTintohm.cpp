#include "frmTintohm.h"

#include "accessibility.h"
#include "announcer.h"
#include "application_setup.h"
#include "band_colour.h"
#include "own_icons.h"
#include "photo_dialog.h"
#include "result_summary.h"
#include "result_texts.h"
#include "spoken_text.h"
#include "value_search_dialog.h"
#include "visible_focus.h"
#include "window_commands.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QShowEvent>

namespace {

// The form gives font sizes in pixels, as the design does, in a "pixelSize"
// property of its own: the form format itself knows only whole points.
constexpr const char* pixelSizeProperty = "pixelSize";

void applyPixelSize(QWidget& widget)
{
    const QVariant pixels = widget.property(pixelSizeProperty);
    if (!pixels.isValid())
        return;
    QFont font = widget.font();
    font.setPixelSize(pixels.toInt());
    widget.setFont(font);
}

// The unit captions are written for a symbol-encoded font, in which "W" is
// the capital omega. Where the face found for it is no symbol font, the
// omega sign itself reads the same.
void showOmegaWithoutSymbolFont(std::initializer_list<QLabel*> unitLabels)
{
    for (QLabel* label : unitLabels) {
        const QString face = QFontInfo(label->font()).family();
        if (!QFontDatabase::writingSystems(face).contains(QFontDatabase::Symbol))
            label->setText(label->text().replace(QLatin1Char('W'), QChar(0x03A9)));
    }
}

// Labels take the size of their text, as in the design; the form gives the
// sizes the design's fonts had. The text is measured once: Qt's own sizing
// (adjustSize) lays it out three times.
void sizeToText(std::initializer_list<QLabel*> labels)
{
    for (QLabel* label : labels)
        label->resize(label->fontMetrics().size(0, label->text()));
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      SeparadorDecimal(QLocale::system().decimalPoint().toStdString()),
      Comandos(new WindowCommands(*this)),
      Avisos(new Announcer(this))
{
    cromohm::prepareApplication();
    {
        const OwnIconTheme ownTheme; // the form's icons are the program's own
        setupUi(this);
        useOwnIcons(*this);
    }
    move(46, 78); // the form applies only its size to a top-level window
    for (QWidget* component : findChildren<QWidget*>())
        applyPixelSize(*component);
    showOmegaWithoutSymbolFont({Label3, Label5, Label6});
    sizeToText({Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label12});
    const std::pair<QComboBox*, cromohm::Band> bandLists[] = {{ComboBox1, cromohm::Band::First},
                                                              {ComboBox2, cromohm::Band::Second},
                                                              {ComboBox3, cromohm::Band::Multiplier},
                                                              {ComboBox4, cromohm::Band::Tolerance}};
    for (const auto& [list, band] : bandLists)
        cromohm::nameBandEntries(*list, band, SeparadorDecimal);
    cromohm::keepFocusVisible(*this);

    // activated() is the user's choice only, as with the lists' change events;
    // setting a position from code stays silent.
    connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &TForm1::ComboBox3Change);
    connect(ComboBox4, &QComboBox::activated, this, &TForm1::ComboBox4Change);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    Comandos->openMenuFrom({ComboBox1, ComboBox2, ComboBox3, ComboBox4});
    connect(Comandos->copyValue(), &QAction::triggered, this, &TForm1::CopiarValor);
    connect(Comandos->searchByValue(), &QAction::triggered, this, &TForm1::BuscarColores);
    connect(Comandos->readPhoto(), &QAction::triggered, this, &TForm1::LeerFoto);
    connect(Comandos->pastePhoto(), &QAction::triggered, this, &TForm1::PegarFoto);
    setAcceptDrops(true); // a photo dropped on the window is read
}

bool TForm1::event(QEvent* event)
{
    // The window's own font size arrives while the form is being built, before
    // its components: taking it at once spares each of them a second layout.
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == pixelSizeProperty)
        applyPixelSize(*this);
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system (a restore after
    // minimising); only the program's own showing counts.
    if (!event->spontaneous())
        FormShow();
    QWidget::showEvent(event);
}

void TForm1::FormShow()
{
    const QScopedValueRollback quiet(AvisarCambios, false); // the reader reads the window as it opens
    for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        list->setCurrentIndex(0);
    for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        emit list->activated(list->currentIndex());
    CalcularValor();
}

void TForm1::ComboBox1Change() { Seleccionar(cromohm::Band::First, *ComboBox1, *Shape1); }

void TForm1::ComboBox2Change() { Seleccionar(cromohm::Band::Second, *ComboBox2, *Shape2); }

void TForm1::ComboBox3Change() { Seleccionar(cromohm::Band::Multiplier, *ComboBox3, *Shape3); }

void TForm1::ComboBox4Change() { Seleccionar(cromohm::Band::Tolerance, *ComboBox4, *Shape4); }

void TForm1::Seleccionar(cromohm::Band band, const QComboBox& list, ShapeWidget& shape)
{
    if (const auto entry = cromohm::lookUp(band, list.currentIndex())) {
        shape.setVisible(entry->shown);
        if (entry->colour)
            shape.setBrushColor(toQColor(*entry->colour));
        cromohm::apply(Estado, band, *entry);
    }
    CalcularValor();
    MostrarAyudas();
    if (AvisarCambios)
        Avisos->announce(QString::fromStdString(cromohm::spokenChange(band, Estado, SeparadorDecimal)));
}

void TForm1::CalcularValor()
{
    const auto texts = cromohm::resultTexts(Estado, SeparadorDecimal);
    lblValorOhms->setText(QString::fromStdString(texts.ohms));
    lblValorKOhms->setText(QString::fromStdString(texts.kiloOhms));
    lblValorMOhms->setText(QString::fromStdString(texts.megaOhms));
    lblValorTolerancia->setText(QString::fromStdString(texts.tolerance));
}

void TForm1::Button1Click()
{
    ListView1->setVisible(false);
    ListView2->setVisible(true);
    AnunciarCatalogo(*ListView2);
}

void TForm1::Button2Click()
{
    ListView1->setVisible(true);
    ListView2->setVisible(false);
    AnunciarCatalogo(*ListView1);
}

// The other list takes the same place, unannounced by the window system.
void TForm1::AnunciarCatalogo(const QListWidget& shown)
{
    Avisos->announce(
        QStringLiteral("Cat\u00E1logo: %1, %2 t\u00EDtulos").arg(shown.accessibleName()).arg(shown.count()));
}

// Aids kept current on every change: the tolerance range and series on the
// results and the resistor, each band's meaning on its shape; for screen
// readers the values with their units, the range in words and the
// resistor's bands.
void TForm1::MostrarAyudas()
{
    const QString value = QString::fromStdString(cromohm::valueTip(Estado, SeparadorDecimal));
    for (QWidget* result :
         std::initializer_list<QWidget*>{lblValorOhms, lblValorKOhms, lblValorMOhms, lblValorTolerancia, Image1})
        result->setToolTip(value);
    const std::pair<cromohm::Band, ShapeWidget*> bands[] = {{cromohm::Band::First, Shape1},
                                                            {cromohm::Band::Second, Shape2},
                                                            {cromohm::Band::Multiplier, Shape3},
                                                            {cromohm::Band::Tolerance, Shape4}};
    for (const auto& [band, shape] : bands)
        shape->setToolTip(QString::fromStdString(cromohm::bandTip(band, Estado, SeparadorDecimal)));

    lblValorOhms->setAccessibleName(lblValorOhms->text() + QStringLiteral(" ohmios"));
    lblValorKOhms->setAccessibleName(lblValorKOhms->text() + QStringLiteral(" kiloohmios"));
    lblValorMOhms->setAccessibleName(lblValorMOhms->text() + QStringLiteral(" megaohmios"));
    lblValorTolerancia->setAccessibleName(QStringLiteral("tolerancia %1 por ciento").arg(lblValorTolerancia->text()));
    const QString spokenValue = QString::fromStdString(cromohm::spokenText(value.toStdString()));
    for (QWidget* result : {lblValorOhms, lblValorKOhms, lblValorMOhms, lblValorTolerancia})
        result->setAccessibleDescription(spokenValue);
    Image1->setAccessibleDescription(QStringLiteral("Resistor: ")
                                     + QString::fromStdString(cromohm::bandColours(Estado)));
}

void TForm1::CopiarValor()
{
    const std::string line = cromohm::copyLine(Estado, SeparadorDecimal);
    QGuiApplication::clipboard()->setText(QString::fromStdString(line));
    Avisos->announce(QStringLiteral("Copiado: ") + QString::fromStdString(cromohm::spokenText(line)));
}

void TForm1::BuscarColores()
{
    if (Busqueda == nullptr) {
        Busqueda = new ValueSearchDialog(SeparadorDecimal, this);
        connect(Busqueda, &ValueSearchDialog::coloursChosen, this, &TForm1::ElegirColores);
    }
    Busqueda->open();
}

// Picks the entries as the user would, so that the usual handlers follow.
void TForm1::ElegirColores(int first, int second, int multiplier, int tolerance)
{
    {
        const QScopedValueRollback quiet(AvisarCambios, false); // one announcement for the four
        const std::pair<QComboBox*, int> picks[] = {
            {ComboBox1, first}, {ComboBox2, second}, {ComboBox3, multiplier}, {ComboBox4, tolerance}};
        for (const auto& [list, position] : picks) {
            if (position < 0)
                continue;
            list->setCurrentIndex(position);
            emit list->activated(position);
        }
    }
    Avisos->announce(
        QString::fromStdString(cromohm::bandColours(Estado) + ". " + cromohm::spokenResult(Estado, SeparadorDecimal)));
}

PhotoDialog& TForm1::LectorFotos()
{
    if (Fotos == nullptr) {
        Fotos = new PhotoDialog(SeparadorDecimal, this);
        connect(Fotos, &PhotoDialog::coloursChosen, this, &TForm1::ElegirColores);
    }
    return *Fotos;
}

void TForm1::LeerFoto()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Leer una foto"), QString(),
                                     QStringLiteral("Fotos (*.jpg *.jpeg *.png *.bmp *.webp);;Todos los archivos (*)"));
    if (!path.isEmpty())
        LectorFotos().readFile(path);
}

void TForm1::PegarFoto()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !PhotoDialog::offersPhoto(*data)) {
        Avisos->announce(QStringLiteral("No hay ninguna foto que pegar."));
        return;
    }
    LectorFotos().readData(*data);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (PhotoDialog::offersPhoto(*event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    if (LectorFotos().readData(*event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    // A right-click in a catalogue list is the list's own.
    if (event->reason() == QContextMenuEvent::Mouse) {
        for (const QWidget* list : {ListView1, ListView2}) {
            if (list->isVisible() && list->geometry().contains(event->pos())) {
                event->ignore();
                return;
            }
        }
    }
    Comandos->showMenu(event->globalPos());
}
