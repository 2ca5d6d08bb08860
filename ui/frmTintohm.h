#pragma once

#include "band_tables.h"
#include "resistor_state.h"

#include <QWidget>

#include <string>

#include "ui_frmTintohm.h"

class Announcer;
class PhotoDialog;
class QComboBox;
class ShapeWidget;
class ValueSearchDialog;
class WindowCommands;

// The program's one window: four band lists, the painted resistor, the
// results and the catalogue. Its components come from frmTintohm.ui.
class TForm1 : public QWidget, private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

public slots:
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void FormShow();
    void Button1Click();
    void Button2Click();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Seleccionar(cromohm::Band band, const QComboBox& list, ShapeWidget& shape);
    void CalcularValor();
    void MostrarAyudas();
    void CopiarValor();
    void BuscarColores();
    void ElegirColores(int first, int second, int multiplier, int tolerance);
    void LeerFoto();
    void PegarFoto();
    PhotoDialog& LectorFotos();
    void AnunciarCatalogo(const QListWidget& shown);

    cromohm::ResistorState Estado;
    std::string SeparadorDecimal; // taken once, as the program starts
    WindowCommands* Comandos;
    Announcer* Avisos;
    bool AvisarCambios = true;             // off while the program itself sets the lists
    ValueSearchDialog* Busqueda = nullptr; // built when first used
    PhotoDialog* Fotos = nullptr;          // built when first used
};
