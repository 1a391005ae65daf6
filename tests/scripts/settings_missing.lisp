(list *menu-wait* *form-stayontop*)
